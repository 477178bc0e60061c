# The application id made from the web address: cmake -P check_app_id.cmake
# With -DADDRESS=... it only makes the id of that address (and fails where it cannot).
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/AppId.cmake)
if(DEFINED ADDRESS)
  kelvane_application_id("${ADDRESS}" id host)
  return()
endif()

function(expect address id host)
  kelvane_application_id("${address}" got got_host)
  if(NOT got STREQUAL id OR NOT got_host STREQUAL host)
    message(SEND_ERROR "${address}: got ${got} (${got_host}), want ${id} (${host})")
  endif()
endfunction()

expect("https://www.vestrin.example/" example.vestrin.Kelvane vestrin.example)
expect("http://vestrin.example" example.vestrin.Kelvane vestrin.example)
expect("https://WWW.Vestrin.Example:8443/games/?x=1#top" example.vestrin.Kelvane vestrin.example)
expect("https://user@games.my-site.co.uk/kelvane" uk.co.my_site.games.Kelvane games.my-site.co.uk)
expect("https://www2.vestrin.example/" example.vestrin.www2.Kelvane www2.vestrin.example)
expect("https://3d.vestrin.example./" example.vestrin._3d.Kelvane 3d.vestrin.example)

# No host, or one that makes no id: configuring stops.
foreach(address "vestrin.example" "https:///kelvane" "https://[::1]/" "https://a..b/"
        "https://.vestrin.example/" "mailto:games@vestrin.example")
  execute_process(COMMAND ${CMAKE_COMMAND} -DADDRESS=${address} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    message(SEND_ERROR "${address}: accepted, should be refused")
  endif()
endforeach()
