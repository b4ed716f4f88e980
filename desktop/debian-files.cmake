# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack in its staging folder before it makes the Debian package: compresses the manual
# pages as Debian's policy wants them, with gzip -9n so that neither a name nor a time stamp
# gets in, and adds the copyright file and, when a maintainer is known, the changelog.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${staged}/bin/paaszondag")
    message(FATAL_ERROR "no staged program in ${staged}")
endif()
set(work "${CPACK_PAASZONDAG_WORK}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# paaszondag_gzip INPUT DESTINATION: INPUT compressed into DESTINATION, a folder in the package.
function(paaszondag_gzip input destination)
    get_filename_component(name "${input}" NAME)
    string(MD5 key "${destination}")
    file(MAKE_DIRECTORY "${work}/${key}")
    execute_process(COMMAND gzip -9n --stdout "${input}" OUTPUT_FILE "${work}/${key}/${name}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(COPY "${work}/${key}/${name}.gz" DESTINATION "${staged}/${destination}"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

foreach(page IN LISTS CPACK_PAASZONDAG_MAN_PAGES)
    get_filename_component(folder "${page}" DIRECTORY)
    paaszondag_gzip("${staged}/${page}" "${folder}")
    file(REMOVE "${staged}/${page}")
endforeach()
file(COPY "${CPACK_PAASZONDAG_COPYRIGHT}" DESTINATION "${staged}/${CPACK_PAASZONDAG_DOC}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(CPACK_PAASZONDAG_CHANGELOG)
    paaszondag_gzip("${CPACK_PAASZONDAG_CHANGELOG}" "${CPACK_PAASZONDAG_DOC}")
endif()
