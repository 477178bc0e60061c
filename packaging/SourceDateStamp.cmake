# cmake -DSTAMP=FILE -P SourceDateStamp.cmake: writes SOURCE_DATE_EPOCH (empty when unset) to
# FILE, touching it only when the value changed, so only a new value rebuilds what depends on it.
set(value "$ENV{SOURCE_DATE_EPOCH}\n")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" old)
  if(old STREQUAL value)
    return()
  endif()
endif()
file(WRITE "${STAMP}" "${value}")
