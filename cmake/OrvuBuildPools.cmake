# How many compiles and links Ninja runs at once.
#
# Ninja would run one job per core, and on a machine with many cores and
# little free memory (other builds, a browser, a small container) a sanitized
# build then runs out of it: a compile that cannot map its precompiled header
# fails, or the kernel kills a link. So both pools are sized from the memory
# that is free when CMake runs (the scripts configure before every build), and
# from the limit of this process's cgroup where it has one (version 1 or 2).
#
# Where several builds share the machine, ORVU_MACHINE_SHARES (set by
# scripts/test to the number of its runs alive) gives each this share of the
# memory and the cores. Set the environment variable ORVU_COMPILE_JOBS or
# ORVU_LINK_JOBS when you configure to choose a size yourself.

# The memory one job takes at most, measured on this project's largest
# sources: a sanitized compile with debug code generation, an optimised one,
# and the links (shared libraries with lld in the sanitized presets, whole
# static programs in release).
if(ORVU_SANITIZE)
    set(orvu_compile_job_mb 1536)
    set(orvu_link_job_mb 1536)
else()
    set(orvu_compile_job_mb 1024)
    set(orvu_link_job_mb 3072)
endif()

function(orvu_cgroup_available_mb out)
    set(available "")
    if(EXISTS "/sys/fs/cgroup/cgroup.controllers")
        # Version 2: the process's own group, from /proc/self/cgroup ("0::/path").
        file(STRINGS "/proc/self/cgroup" entries REGEX "^0::")
        list(GET entries 0 entry)
        string(REGEX REPLACE "^0::" "" group "${entry}")
        set(limit_file "/sys/fs/cgroup${group}/memory.max")
        set(usage_file "/sys/fs/cgroup${group}/memory.current")
    else()
        # Version 1: the memory controller's line ("4:memory:/path").
        file(STRINGS "/proc/self/cgroup" entries REGEX "^[0-9]+:([^:]*,)?memory(,[^:]*)?:")
        if(NOT entries)
            return()
        endif()
        list(GET entries 0 entry)
        string(REGEX REPLACE "^[0-9]+:[^:]*:" "" group "${entry}")
        set(limit_file "/sys/fs/cgroup/memory${group}/memory.limit_in_bytes")
        set(usage_file "/sys/fs/cgroup/memory${group}/memory.usage_in_bytes")
    endif()
    if(NOT EXISTS "${limit_file}" OR NOT EXISTS "${usage_file}")
        return()
    endif()
    file(READ "${limit_file}" limit)
    file(READ "${usage_file}" usage)
    string(STRIP "${limit}" limit)
    string(STRIP "${usage}" usage)
    # "max" (version 2) or a near-2^63 figure (version 1) means no limit. The
    # figures are bytes; CMake's integers are 64-bit, so divide before comparing.
    if(NOT limit MATCHES "^[0-9]+$" OR NOT usage MATCHES "^[0-9]+$")
        return()
    endif()
    string(LENGTH "${limit}" digits)
    if(digits GREATER 15)
        return()
    endif()
    math(EXPR available "(${limit} - ${usage}) / 1048576")
    set(${out} "${available}" PARENT_SCOPE)
endfunction()

if(CMAKE_GENERATOR MATCHES "Ninja")
    cmake_host_system_information(RESULT orvu_available_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
    orvu_cgroup_available_mb(orvu_cgroup_mb)
    if(orvu_cgroup_mb AND orvu_cgroup_mb LESS orvu_available_mb)
        set(orvu_available_mb ${orvu_cgroup_mb})
    endif()
    cmake_host_system_information(RESULT orvu_cores QUERY NUMBER_OF_LOGICAL_CORES)
    if("$ENV{ORVU_MACHINE_SHARES}" MATCHES "^[1-9][0-9]*$")
        set(orvu_shares $ENV{ORVU_MACHINE_SHARES})
        math(EXPR orvu_available_mb "${orvu_available_mb} / ${orvu_shares}")
        math(EXPR orvu_cores "${orvu_cores} / ${orvu_shares}")
        if(orvu_cores LESS 1)
            set(orvu_cores 1)
        endif()
    endif()

    # Links run beside compiles, so the links get their share first (at least
    # one) and the compiles what is left (at least one).
    math(EXPR orvu_link_jobs "${orvu_available_mb} / 3 / ${orvu_link_job_mb}")
    if(orvu_link_jobs LESS 1)
        set(orvu_link_jobs 1)
    endif()
    math(EXPR orvu_compile_jobs "(${orvu_available_mb} - ${orvu_link_jobs} * ${orvu_link_job_mb}) / ${orvu_compile_job_mb}")
    if(orvu_compile_jobs LESS 1)
        set(orvu_compile_jobs 1)
    endif()
    if(orvu_compile_jobs GREATER orvu_cores)
        set(orvu_compile_jobs ${orvu_cores})
    endif()
    if(orvu_link_jobs GREATER orvu_cores)
        set(orvu_link_jobs ${orvu_cores})
    endif()

    # Earlier builds kept a link pool size in the cache; it is measured anew
    # at each configure now.
    unset(ORVU_LINK_JOBS CACHE)
    if("$ENV{ORVU_COMPILE_JOBS}" MATCHES "^[1-9][0-9]*$")
        set(orvu_compile_jobs $ENV{ORVU_COMPILE_JOBS})
    endif()
    if("$ENV{ORVU_LINK_JOBS}" MATCHES "^[1-9][0-9]*$")
        set(orvu_link_jobs $ENV{ORVU_LINK_JOBS})
    endif()
    if(orvu_shares GREATER 1)
        set(orvu_share_text " for it, one of ${orvu_shares} builds")
    endif()
    message(STATUS "Build pools: ${orvu_compile_jobs} compiles and ${orvu_link_jobs} links at once (${orvu_available_mb} MB free${orvu_share_text})")
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS
        orvu_compile=${orvu_compile_jobs} orvu_link=${orvu_link_jobs})
    set(CMAKE_JOB_POOL_COMPILE orvu_compile)
    set(CMAKE_JOB_POOL_PRECOMPILE_HEADER orvu_compile)
    set(CMAKE_JOB_POOL_LINK orvu_link)
endif()
