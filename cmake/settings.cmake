# What names a build and whom it talks to. Override one with -DAVIAREL_<NAME>=value.
function(build_setting name value help)
    set(AVIAREL_${name} "${value}" CACHE STRING "${help}")
    set_property(SOURCE src/platform/build_settings.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS AVIAREL_${name}="${AVIAREL_${name}}")
endfunction()

build_setting(PRODUCT_NAME "Aviarel 2" "The game's name")
build_setting(COMPANY_NAME "Aviarel Works" "The maker's name")
build_setting(IDENTIFIER "org.example.aviarel2" "The application's identifier")
build_setting(VERSION "1.0.0" "The version shown to players and compared by the update check")
build_setting(PASS_PHRASE "av.dev" "Enciphers the Prefs file: two letters, a dot, three letters")
build_setting(REWARDED_AD_UNIT "local/rewarded" "Unit id of rewarded adverts")
build_setting(INTERSTITIAL_AD_UNIT "local/interstitial" "Unit id of interstitial adverts")
build_setting(STORE_LINK "https://example.org/games/aviarel2" "The game's page in the store")
build_setting(MORE_GAMES_LINK "https://example.org/games" "The maker's page in the store")
build_setting(SUPPORT_MAILBOX "support@example.org" "Where support mail goes")
set_property(SOURCE src/platform/build_settings.cpp PROPERTY SKIP_PRECOMPILE_HEADERS ON)
