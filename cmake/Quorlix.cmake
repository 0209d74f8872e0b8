# One precompiled header for every target: each copy of it is hundreds of
# megabytes, so the build reuses this one instead of making one per target.
add_library(quorlix_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(quorlix_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
target_precompile_headers(quorlix_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch.h)

# quorlix_use_pch(<target>): the target compiles against the shared header.
function(quorlix_use_pch target)
  target_precompile_headers(${target} REUSE_FROM quorlix_pch)
endfunction()

# quorlix_module(<name> [DEPENDS <module>...] [QT <component>...])
# Builds src/<name> as the static library quorlix_<name> from every source in
# the folder (not its subfolders), linked to the modules it names.
function(quorlix_module name)
  cmake_parse_arguments(M "" "DIR" "DEPENDS;QT" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS
       ${M_DIR}/*.cpp ${M_DIR}/*.h ${M_DIR}/*.ui ${M_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(target quorlix_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${M_DIR})
    quorlix_use_pch(${target})
    set(kind PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(kind INTERFACE)
  endif()
  foreach(dep ${M_DEPENDS})
    target_link_libraries(${target} ${kind} quorlix_${dep})
  endforeach()
  foreach(qt ${M_QT})
    target_link_libraries(${target} ${kind} Qt6::${qt})
  endforeach()
endfunction()
