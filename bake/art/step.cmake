pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libzstd)

collect_sources(art_baker_sources bake/art)
add_executable(aviarel-art ${art_baker_sources})
target_link_libraries(aviarel-art PRIVATE PkgConfig::svg fmt::fmt Threads::Threads)

# It runs with every build, since it knows best what has changed. Built with the sanitizers, it
# leaves fontconfig's caches at its exit as every program does, and the tests' list of such caches
# keeps that from failing a build that finds no sprite cache.
add_custom_target(art ALL
    COMMAND ${CMAKE_COMMAND} -E env
            LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0
            $<TARGET_FILE:aviarel-art> bake ${CMAKE_SOURCE_DIR}/assets/art ${DATA_DIR}/art
    COMMENT "Baking art")
add_dependencies(art aviarel-art)
add_dependencies(whole_game art)
