/*
 * Turns an exception that leaves the body into a message and exit status 1, so main can return the
 * result directly.
 */
#include "runReportingExceptions.h"

#include <exception>
#include <iostream>

int runReportingExceptions(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& exception) {
        std::cout << exception.what() << std::endl;
    } catch (...) {
        std::cerr << "Caught unknown exception." << std::endl;
    }
    return 1;
}
