# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Authenticode signing of what a Windows user downloads, with osslsigncode,
# when the build is given a code-signing certificate and its key; without
# them nothing is signed. The settings are read from the environment at
# every configure and kept nowhere, so a tree is signed only while they are
# set (scripts/build-windows configures afresh each time):
#   HORLO_SIGN_CERT           the code-signing certificate, PEM or DER
#   HORLO_SIGN_KEY            its private key, PEM or DER
#   HORLO_SIGN_PASSWORD_FILE  a file whose first line is the key's password
#                             (never the password itself: a command line
#                             is there for any user to read)
#   HORLO_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server to stamp with
foreach(setting HORLO_SIGN_CERT HORLO_SIGN_KEY HORLO_SIGN_PASSWORD_FILE HORLO_SIGN_TIMESTAMP_URL)
  set(${setting} "$ENV{${setting}}")
endforeach()

set(HORLO_SIGNING OFF)
if(HORLO_SIGN_CERT OR HORLO_SIGN_KEY OR HORLO_SIGN_PASSWORD_FILE)
  set(files HORLO_SIGN_CERT HORLO_SIGN_KEY)
  if(HORLO_SIGN_PASSWORD_FILE)
    list(APPEND files HORLO_SIGN_PASSWORD_FILE)
  endif()
  foreach(file ${files})
    if(NOT IS_ABSOLUTE "${${file}}" OR NOT EXISTS "${${file}}" OR IS_DIRECTORY "${${file}}")
      message(FATAL_ERROR "Code signing: ${file} '${${file}}' names no file by its full path")
    endif()
  endforeach()
  find_program(HORLO_OSSLSIGNCODE osslsigncode)
  if(NOT HORLO_OSSLSIGNCODE)
    message(FATAL_ERROR "Code signing needs osslsigncode (scripts/install-deps windows installs it)")
  endif()
  set(HORLO_SIGNING ON)
  message(STATUS "Signing horlo.exe and the installer with ${HORLO_SIGN_CERT}")
endif()

# The command that signs FILE in place, described as DESCRIPTION, into
# the variable named by OUT; empty when the build signs nothing.
function(horlo_sign_command out file description)
  set(command "")
  if(HORLO_SIGNING)
    set(command ${CMAKE_COMMAND}
        -DOSSLSIGNCODE=${HORLO_OSSLSIGNCODE} -DFILE=${file} -DDESCRIPTION=${description}
        -DURL=${HORLO_WEB_ADDRESS} -DCERT=${HORLO_SIGN_CERT} -DKEY=${HORLO_SIGN_KEY}
        -DPASSWORD_FILE=${HORLO_SIGN_PASSWORD_FILE} -DTIMESTAMP_URL=${HORLO_SIGN_TIMESTAMP_URL}
        -P ${PROJECT_SOURCE_DIR}/cmake/sign_file.cmake)
  endif()
  set(${out} "${command}" PARENT_SCOPE)
endfunction()
