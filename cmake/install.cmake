# Headers, the DLLs and the second skin, the import library, and a package for find_package(ZorUI).
include(CMakePackageConfigHelpers)

set(package_dir lib/cmake/ZorUI)

install(TARGETS zorui EXPORT ZorUITargets INCLUDES DESTINATION include)
install(TARGETS zorui_skin classic_skin LIBRARY DESTINATION bin)
install(DIRECTORY include/zorui DESTINATION include)
install(EXPORT ZorUITargets NAMESPACE ZorUI:: DESTINATION ${package_dir})

configure_package_config_file(cmake/ZorUIConfig.cmake.in ZorUIConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(ZorUIConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZorUIConfig.cmake ${PROJECT_BINARY_DIR}/ZorUIConfigVersion.cmake
    DESTINATION ${package_dir})
