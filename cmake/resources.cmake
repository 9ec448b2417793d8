# The target `resources`: build/resources/, baked from content/ or linked to a folder baked before.
set(resources ${PROJECT_BINARY_DIR}/resources)
set(icons ${PROJECT_BINARY_DIR}/icons)
set(icon_sources ${PROJECT_SOURCE_DIR}/tools/bake/icons/package.json
                 ${PROJECT_SOURCE_DIR}/tools/bake/icons/package-lock.json)

if(KINGDOMS_BAKED_RESOURCES)
  file(REMOVE_RECURSE ${resources})
  file(CREATE_LINK ${KINGDOMS_BAKED_RESOURCES} ${resources} SYMBOLIC)
  add_custom_target(resources ALL)
  return()
endif()

if(IS_SYMLINK ${resources})
  file(REMOVE ${resources})
endif()

find_program(NPM npm REQUIRED)
add_custom_command(
  OUTPUT ${icons}/installed
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_sources} ${icons}
  COMMAND ${NPM} ci --prefix ${icons} --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${icons}/installed
  DEPENDS ${icon_sources}
  COMMENT "Installing the icons")

# The baker works out for itself what is stale, so it runs in every build.
add_custom_target(resources ALL
  COMMAND bake --content content --output ${resources}
  DEPENDS ${icons}/installed
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the resources")
