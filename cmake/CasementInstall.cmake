# Installing Casement for applications: the public headers under
# include/casement (kz.h and kzdata.h at its top, the areas' headers by
# their lib/... paths, as they include each other), the static libraries,
# and a CMake package exporting Casement::casement:
#
#   find_package(Casement REQUIRED)
#   target_link_libraries(app PRIVATE Casement::casement)
include(CMakePackageConfigHelpers)

# What kz.h and kzdata.h include, and what those include in turn.
set(CASEMENT_PUBLIC_HEADERS
  lib/screen/screen.h
  lib/input/input.h
  lib/menus/menus.h lib/menus/menu.h lib/menus/dialog.h
  lib/entry/entry.h lib/entry/transaction.h lib/entry/special_fields.h
  lib/entry/window_file.h lib/entry/window_record.h
  lib/resource/resource.h
  lib/forms/forms.h)
foreach(header ${CASEMENT_PUBLIC_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/casement/${folder})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/lib/kz.h ${CMAKE_SOURCE_DIR}/lib/kzdata.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/casement)

set(CASEMENT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Casement)
install(TARGETS casement casement_platform EXPORT CasementTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT CasementTargets NAMESPACE Casement:: DESTINATION ${CASEMENT_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/CasementConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/CasementConfig.cmake ${CMAKE_BINARY_DIR}/CasementConfigVersion.cmake
  DESTINATION ${CASEMENT_PACKAGE_DIR})
