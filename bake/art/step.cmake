pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libzstd)

collect_sources(art_baker_sources bake/art)
add_executable(aviarel-art ${art_baker_sources})
target_link_libraries(aviarel-art PRIVATE PkgConfig::svg fmt::fmt Threads::Threads)

# It runs with every build, since it knows best what has changed.
add_custom_target(art ALL COMMAND aviarel-art bake ${CMAKE_SOURCE_DIR}/assets/art ${DATA_DIR}/art
    COMMENT "Baking art")
add_dependencies(whole_game art)
