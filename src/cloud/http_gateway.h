// Speaks HTTP for the service: reads one request from a stream of bytes and writes the answer.
#pragma once

#include <memory>

namespace httplib {
class Stream;
}

namespace vigil::cloud {

class Service;

class HttpGateway {
 public:
  explicit HttpGateway(Service& service);
  ~HttpGateway();

  // May be called from many threads at once. The stream bounds the request's size and time.
  void serve(httplib::Stream& stream);

 private:
  class Routes;
  std::unique_ptr<Routes> routes_;
};

}  // namespace vigil::cloud
