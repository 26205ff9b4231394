# Collects the sources of a folder and its subfolders, apart from a program's main.cpp.
function(folder_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the folder a library of the same name that links the remaining arguments.
function(folder_library folder)
  folder_sources(sources ${folder})
  if(sources)
    add_library(${folder} STATIC ${sources})
    target_link_libraries(${folder} PUBLIC ${ARGN})
  else()
    add_library(${folder} INTERFACE)
    target_link_libraries(${folder} INTERFACE ${ARGN})
  endif()
endfunction()
