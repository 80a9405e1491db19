#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace myriad {

/// What the advertising network says about a placement.
struct ADStatus {
    bool isLoading = false;
    bool isReady = false;
    std::string AdInfo;
};
BOOST_DESCRIBE_STRUCT(ADStatus, (), (isLoading, isReady, AdInfo))

}  // namespace myriad
