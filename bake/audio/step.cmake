# Recipes and scores become one sound file for each clip.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/assets/audio/* ${CMAKE_CURRENT_LIST_DIR}/*.py)
set(audio_stamp ${CMAKE_BINARY_DIR}/audio.stamp)
add_custom_command(OUTPUT ${audio_stamp}
    COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/bake_audio.py
            ${CMAKE_SOURCE_DIR}/assets/audio ${DATA_DIR}/audio
    COMMAND ${CMAKE_COMMAND} -E touch ${audio_stamp}
    DEPENDS ${audio_sources}
    COMMENT "Baking sound and music"
    VERBATIM)
add_custom_target(bake_audio DEPENDS ${audio_stamp})
add_dependencies(whole_game bake_audio)
