// The designer.
namespace scrivo {}
