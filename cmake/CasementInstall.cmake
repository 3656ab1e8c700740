# Installing Casement for applications: the public headers in one folder,
# include/casement (kz.h and kzdata.h beside the areas' headers), the
# static libraries and the shared one (libcasement.so.2), a pkg-config
# file and a CMake package exporting Casement::casement (static) and
# Casement::casement_shared:
#
#   find_package(Casement REQUIRED)
#   target_link_libraries(app PRIVATE Casement::casement)
#
#   c++ -std=c++20 app.cpp $(pkg-config --cflags --libs casement)
include(CMakePackageConfigHelpers)

# Every installed header is in include/casement, and nothing else is.
file(GLOB CASEMENT_PUBLIC_HEADERS ${CMAKE_SOURCE_DIR}/include/casement/*.h)
install(FILES ${CASEMENT_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/casement)

set(CASEMENT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Casement)
install(TARGETS casement casement_platform casement_shared EXPORT CasementTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT CasementTargets NAMESPACE Casement:: DESTINATION ${CASEMENT_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/CasementConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/CasementConfig.cmake ${CMAKE_BINARY_DIR}/CasementConfigVersion.cmake
  DESTINATION ${CASEMENT_PACKAGE_DIR})

# pkg-config: -lcasement links the shared library, --static the archives.
file(RELATIVE_PATH CASEMENT_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(${CMAKE_SOURCE_DIR}/cmake/casement.pc.in ${CMAKE_BINARY_DIR}/casement.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/casement.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
