# The layer check must fail on a core file that includes the shop, and pass once the include is gone.
# Run: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch dir> -P CheckLayersSelfTest.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/game/shop/Loja.h "#pragma once\n#include \"game/core/Pet.h\"\n")
file(WRITE ${WORK}/game/core/Pet.h "#pragma once\n#include \"game/base/DataBase.h\"\n")
file(WRITE ${WORK}/game/core/Pet.cpp "#include \"game/core/Pet.h\"\n#include \"game/shop/Loja.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "a core file including the shop passed the layer check")
endif()
if(NOT err MATCHES "game/core/Pet.cpp: game/core may not include game/shop/Loja.h")
    message(FATAL_ERROR "the layer check failed without naming the include:\n${err}")
endif()
file(WRITE ${WORK}/game/core/Pet.cpp "#include \"game/core/Pet.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a clean tree failed the layer check:\n${err}")
endif()
