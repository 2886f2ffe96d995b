# The wave files -> the table of what each holds
add_executable(bake-waves bake/waves/main.cpp)
target_link_libraries(bake-waves PRIVATE yaml-cpp)

file(GLOB wave_files CONFIGURE_DEPENDS assets/resources/Datas/Maps/Campaign/Waves/*.yaml)
set(wave_table ${DATA_DIR}/generated/Datas/WaveMeta.yaml)
add_custom_command(OUTPUT ${wave_table}
    COMMAND bake-waves ${wave_table} ${wave_files}
    DEPENDS bake-waves ${wave_files}
    COMMENT "Counting waves" VERBATIM)
add_custom_target(wave-table ALL DEPENDS ${wave_table})
add_dependencies(game wave-table)
