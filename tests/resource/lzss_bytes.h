// The LZSS expander and packer over whole byte strings.
#pragma once
#include "casement/resource.h"
#include "tests/support/resource_writer.h"

inline Bytes pack(const Bytes& in) { return LzssPack(in.data(), in.size()); }
inline Bytes expand(const Bytes& in) { return LzssExpand(in.data(), in.size()); }
