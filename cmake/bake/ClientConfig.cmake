# Enciphers each build's client configuration with the default DES key, as the client expects to find it.

find_program(OPENSSL_PROGRAM openssl REQUIRED)
set(key_file ${CMAKE_SOURCE_DIR}/content/config/DESKey.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${key_file})
file(READ ${key_file} key_xml)
foreach(part key iv)
  string(REGEX MATCH " ${part}=\"([^\"]*)\"" attribute "${key_xml}")
  string(HEX "${CMAKE_MATCH_1}" des_${part})
endforeach()

# Triple DES with one key three times is single DES, which OpenSSL 3 does not offer by default.
foreach(name ClientConfig ClientConfigTV)
  add_custom_command(OUTPUT ${DATA_DIR}/${name}.txt
    COMMAND ${OPENSSL_PROGRAM} enc -des-ede3-cbc -base64 -A -K ${des_key}${des_key}${des_key} -iv ${des_iv}
            -in ${CMAKE_SOURCE_DIR}/content/config/${name}.json -out ${DATA_DIR}/${name}.txt
    DEPENDS content/config/${name}.json COMMENT "Enciphering config/${name}.json" VERBATIM)
  list(APPEND DATA_FILES ${DATA_DIR}/${name}.txt)
endforeach()
