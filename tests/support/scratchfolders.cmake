# Creates the folders of one test run afresh (see qarvix_test_environment in
# cmake/QarvixHelpers.cmake): cmake -DROOT=<folder> -P scratchfolders.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
# A run that stopped half-way may have left a folder read-only.
if(EXISTS ${ROOT})
  execute_process(COMMAND chmod -R u+rwX ${ROOT})
endif()
file(REMOVE_RECURSE ${ROOT})
foreach(sub home config data cache runtime)
  file(MAKE_DIRECTORY ${ROOT}/${sub})
endforeach()
# The runtime folder belongs to its user alone, as the desktop's own does.
execute_process(COMMAND chmod 0700 ${ROOT}/runtime RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot make ${ROOT}/runtime private")
endif()
