# Installing Casement for applications: the public headers in one folder,
# include/casement (kz.h and kzdata.h beside the areas' headers), the static libraries,
# and a CMake package exporting Casement::casement:
#
#   find_package(Casement REQUIRED)
#   target_link_libraries(app PRIVATE Casement::casement)
include(CMakePackageConfigHelpers)

# Every installed header is in include/casement, and nothing else is.
file(GLOB CASEMENT_PUBLIC_HEADERS ${CMAKE_SOURCE_DIR}/include/casement/*.h)
install(FILES ${CASEMENT_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/casement)

set(CASEMENT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Casement)
install(TARGETS casement casement_platform EXPORT CasementTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT CasementTargets NAMESPACE Casement:: DESTINATION ${CASEMENT_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/CasementConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/CasementConfig.cmake ${CMAKE_BINARY_DIR}/CasementConfigVersion.cmake
  DESTINATION ${CASEMENT_PACKAGE_DIR})
