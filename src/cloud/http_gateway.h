// Speaks HTTP for the service: reads one request from a stream of bytes and writes the answer.
#pragma once

#include <memory>

namespace httplib {
class Stream;
}

namespace vigil::cloud {

class Service;

// What the gateway tells the owner of a stream as a request arrives on it.
class RequestProgress {
 public:
  virtual ~RequestProgress() = default;
  // The headers are whole, and a body follows.
  virtual void headersRead() {}
  // The request is whole and about to be answered; false if the owner has given it up already, in
  // which case it is not.
  virtual bool requestRead() { return true; }
};

class HttpGateway {
 public:
  explicit HttpGateway(Service& service);
  ~HttpGateway();

  // May be called from many threads at once. The stream bounds the request's size and time.
  void serve(httplib::Stream& stream, RequestProgress& progress);
  void serve(httplib::Stream& stream);

 private:
  class Routes;
  std::unique_ptr<Routes> routes_;
};

}  // namespace vigil::cloud
