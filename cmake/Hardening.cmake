# The hardening a distribution expects of an installed program: fortified C library calls, stack
# protection, read-only relocations bound at start and position-independent executables. On by
# default in the optimised builds the package is made from; the sanitizer and fuzzing builds
# instrument the code their own way and leave it off.

set(talven_harden_default OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT TALVEN_SANITIZE
   AND NOT TALVEN_FUZZ)
    set(talven_harden_default ON)
endif()
option(TALVEN_HARDEN "Build with fortify, stack protector, full RELRO and PIE"
       ${talven_harden_default})

if(TALVEN_HARDEN)
    # A compiler that already defines the fortify level gets ours instead, not a redefinition.
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
    add_link_options(-Wl,-z,relro,-z,now)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
