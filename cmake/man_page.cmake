# Makes one installed manual page: the version filled in, and compressed
# with gzip -9n (the n leaves out the name and time, so builds are
# repeatable). A page in UTF-8 stays UTF-8 and says so in its first line:
# man-db converts it for groff, and mandb's whatis parser reads its NAME
# section only in that form, not written as groff escapes.
#   cmake -DSOURCE=page -DOUTPUT=page.gz -DVERSION=1.0.0 -DGZIP=gzip -P man_page.cmake
set(PROJECT_VERSION ${VERSION})
get_filename_component(out_dir ${OUTPUT} DIRECTORY)
get_filename_component(name ${OUTPUT} NAME_WE)
set(page ${out_dir}/${name}.6)
configure_file(${SOURCE} ${page} @ONLY)
execute_process(COMMAND ${GZIP} -9n -c ${page} OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
