# Casement, the windowing and data-entry library: Casement::casement.
include("${CMAKE_CURRENT_LIST_DIR}/CasementTargets.cmake")
