# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Signs one file in place with osslsigncode (SHA-256), run as a build step:
#   cmake -DOSSLSIGNCODE=... -DFILE=... -DDESCRIPTION=... -DURL=...
#         -DCERT=... -DKEY=... [-DPASSWORD_FILE=...] [-DTIMESTAMP_URL=...]
#         -P sign_file.cmake
# A signing that fails takes the unsigned file away with it, so that no
# later step (the zip, the installer) packs it as if it were signed, and
# the next build makes it again.
foreach(required OSSLSIGNCODE FILE DESCRIPTION CERT KEY)
  if(NOT ${required})
    message(FATAL_ERROR "sign_file.cmake: ${required} is not given")
  endif()
endforeach()

set(options sign -certs ${CERT} -key ${KEY} -h sha256 -n ${DESCRIPTION})
if(URL)
  list(APPEND options -i ${URL})
endif()
if(PASSWORD_FILE)
  list(APPEND options -readpass ${PASSWORD_FILE})
endif()
if(TIMESTAMP_URL)
  list(APPEND options -ts ${TIMESTAMP_URL})
endif()
set(signed "${FILE}.signed")
file(REMOVE "${signed}")
execute_process(COMMAND ${OSSLSIGNCODE} ${options} -in ${FILE} -out ${signed}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS "${signed}")
  file(REMOVE "${signed}" "${FILE}")
  message(FATAL_ERROR "Signing ${FILE} failed (${status}); the unsigned file is removed:\n${output}")
endif()
file(RENAME "${signed}" "${FILE}")
