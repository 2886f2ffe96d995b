# assets/texts/*.yaml -> one text asset for each language
add_executable(bake-texts
    bake/texts/main.cpp bake/texts/language_string_data.cpp
    src/app/language/language_assets.cpp src/engine/core/log.cpp)
target_include_directories(bake-texts PRIVATE src)
target_link_libraries(bake-texts PRIVATE fmt::fmt yaml-cpp)

file(GLOB text_tables CONFIGURE_DEPENDS assets/texts/*.yaml)
add_custom_command(OUTPUT texts.stamp
    COMMAND bake-texts ${DATA_DIR} ${text_tables}
    COMMAND ${CMAKE_COMMAND} -E touch texts.stamp
    DEPENDS bake-texts ${text_tables}
    COMMENT "Baking texts" VERBATIM)
add_custom_target(texts ALL DEPENDS texts.stamp)
add_dependencies(game texts)
