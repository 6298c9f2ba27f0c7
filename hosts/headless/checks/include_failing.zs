# A failed expectation inside an included file names that file's line, then the include line.
wait 1
include failing_expectation.zs
