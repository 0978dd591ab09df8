# SPDX-License-Identifier: GPL-3.0-or-later
# Included right after project() by scripts/sanitize-tests
# (-DCMAKE_PROJECT_kirr_INCLUDE=...): every program of the sanitizer build
# carries the checkers' default options and the leak suppressions.
add_library(kirr_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
target_compile_definitions(kirr_sanitizer_defaults PRIVATE
  KIRR_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
link_libraries(kirr_sanitizer_defaults)
