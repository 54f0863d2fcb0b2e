// A host whose packaged page is a test page: each such host links the resource table of its own page.
#include "host/core/resource_table.hpp"
#include "host/shell/startup.hpp"

int main(int argc, char** argv) { return lks::host::run(argc, argv, lks::host::packagedResources()); }
