# Read before any window is opened: plain C++, tested without a display, and fuzzed in a build
# without the windows.
add_library(command_line STATIC
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/display_check.cpp ${CMAKE_CURRENT_LIST_DIR}/display_check.h
  ${CMAKE_CURRENT_LIST_DIR}/picture_format.cpp ${CMAKE_CURRENT_LIST_DIR}/picture_format.h)
target_include_directories(command_line PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(command_line PUBLIC COL_EDITOR_VERSION="${PROJECT_VERSION}"
  PRIVATE COL_EDITOR_BUG_ADDRESS="${COL_EDITOR_BUG_ADDRESS}" COL_EDITOR_HOME_PAGE="${PROJECT_HOMEPAGE_URL}")
