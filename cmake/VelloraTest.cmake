include(GoogleTest)

# vellora_add_test(NAME name SOURCES ... LIBS ... [GUI])
# One test binary per source folder; GUI binaries get a QApplication, the others a
# QCoreApplication. Each test case runs as its own ctest entry under the offscreen platform.
function(vellora_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    if(NOT T_SOURCES)
        return()
    endif()
    if(T_GUI)
        set(main ${CMAKE_SOURCE_DIR}/tests/support/main_gui.cpp)
        set(qtlibs vellora_testsupport_ui Qt6::Widgets Qt6::Test)
    else()
        set(main ${CMAKE_SOURCE_DIR}/tests/support/main_core.cpp)
        set(qtlibs Qt6::Core)
    endif()
    # The cases that lay out an installation copy the one kept beside the program.
    if(vellora_install IN_LIST T_LIBS)
        list(APPEND T_LIBS vellora_testsupport_install)
    endif()
    add_executable(${T_NAME} ${T_SOURCES} ${main})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vellora_testsupport ${qtlibs}
                          GTest::gtest GTest::gmock)
    # One precompiled header for all GUI test programs and one for the others.
    if(T_GUI)
        target_precompile_headers(${T_NAME} REUSE_FROM vellora_testsupport_ui)
    else()
        target_precompile_headers(${T_NAME} REUSE_FROM vellora_testsupport)
    endif()
    target_compile_options(${T_NAME} PRIVATE -fpch-preprocess -Winvalid-pch)
    # A test file's own code is small beside the headers and templates it instantiates: compiled
    # eight files at a time they are paid once a batch (a fifth of the processor time). Each file
    # keeps its local names in its own namespace, VELLORA_TEST_FILE, in place of an anonymous one.
    set_target_properties(${T_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8
                                               UNITY_BUILD_UNIQUE_ID VELLORA_TEST_FILE)
    # A case's name is its table's name for it, never a dump of its parameter's bytes.
    gtest_discover_tests(${T_NAME}
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 30)
endfunction()
