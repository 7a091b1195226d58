# The layers, lowest first. A layer links only the ones below it.

wavebreak_layer(wb_engine src/engine)
target_link_libraries(wb_engine
    PUBLIC fmt::fmt glm::glm
    PRIVATE PkgConfig::SDL2 PkgConfig::GLES CURL::libcurl OpenSSL::Crypto Freetype::Freetype OpenAL::OpenAL
            PkgConfig::STB ${BULLET_LIBRARIES} ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY}
            nlohmann_json::nlohmann_json)
target_include_directories(wb_engine PRIVATE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_compile_definitions(wb_engine PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# The meta-game: the main menu and its pages.
wavebreak_layer(wb_menus src/menus)
target_link_libraries(wb_menus PUBLIC wb_services)

# What an editor would hold: scenes, models, clips, sounds, pages.
wavebreak_layer(wb_content src/content)
target_link_libraries(wb_content PUBLIC wb_menus wb_world wb_perks)

# The top: options, settings and the wiring of the programs.
wavebreak_layer(wb_app src/app)
target_link_libraries(wb_app PUBLIC wb_content wb_backend PRIVATE CLI11::CLI11)

add_executable(wavebreak ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(wavebreak PRIVATE wb_app)
target_compile_options(wavebreak PRIVATE ${WAVEBREAK_WARNINGS})

# The script interpreter of the headless driver, apart from its main so that it can be tested.
wavebreak_layer(wb_driver tools/driver)
target_include_directories(wb_driver PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(wb_driver PUBLIC wb_app nlohmann_json::nlohmann_json)

add_executable(wavebreak-drive ${CMAKE_SOURCE_DIR}/tools/driver/main.cpp)
target_link_libraries(wavebreak-drive PRIVATE wb_driver)
target_compile_options(wavebreak-drive PRIVATE ${WAVEBREAK_WARNINGS})

# The local server shares no code with the game.
file(GLOB backend_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/backend/*.cpp)
list(FILTER backend_sources EXCLUDE REGEX ".*/main\\.cpp$")
add_library(wb_backend STATIC ${backend_sources})
target_include_directories(wb_backend PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(wb_backend PRIVATE ${WAVEBREAK_WARNINGS})
target_compile_definitions(wb_backend PUBLIC WAVEBREAK_ASSETS_DIR="${WAVEBREAK_ASSETS_DIR}")
target_link_libraries(wb_backend PUBLIC fmt::fmt nlohmann_json::nlohmann_json SQLite::SQLite3 OpenSSL::Crypto OpenSSL::SSL PkgConfig::HTTPLIB)

add_executable(wavebreak-backend ${CMAKE_SOURCE_DIR}/backend/main.cpp)
target_link_libraries(wavebreak-backend PRIVATE wb_backend CLI11::CLI11)
target_compile_options(wavebreak-backend PRIVATE ${WAVEBREAK_WARNINGS})

wavebreak_layer(wb_platform src/platform)
target_link_libraries(wb_platform PUBLIC wb_engine)

wavebreak_layer(wb_services src/services)
target_link_libraries(wb_services PUBLIC wb_platform PRIVATE nlohmann_json::nlohmann_json OpenSSL::Crypto)

# The shooter kit: character, camera, inventory, weapons and HUD, over the services.
wavebreak_layer(wb_kit src/kit)
target_link_libraries(wb_kit PUBLIC wb_services)

# The level world: hero, guns, enemies, bosses, spawners, the city and the in-level pages, over the kit.
wavebreak_layer(wb_world src/world)
target_link_libraries(wb_world PUBLIC wb_kit)

# The hero perks: timed abilities fired from the HUD's perk buttons, acting on the hero and the wave enemies.
wavebreak_layer(wb_perks src/perks)
target_link_libraries(wb_perks PUBLIC wb_world)

# The benchmark of the budgets, over the whole game. It replaces the global allocation functions to count them, so
# it is a program of its own and nothing else links its sources.
file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bench/*.cpp)
add_executable(wavebreak-bench ${bench_sources})
target_include_directories(wavebreak-bench PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(wavebreak-bench PRIVATE wb_app nlohmann_json::nlohmann_json)
target_compile_options(wavebreak-bench PRIVATE ${WAVEBREAK_WARNINGS})
