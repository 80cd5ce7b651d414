// One cell of the night's preview: a monster's picture, or a question mark while its kind is undiscovered.
#pragma once

namespace vigil {

class Image;
class Object;

struct RecvImg {
  Object* cell = nullptr;
  Image* recvImg = nullptr;
  Object* questionImg = nullptr;
};

}  // namespace vigil
