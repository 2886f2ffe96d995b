#include "play/projectiles/free/contact_bullet.h"

/// Stays where it is put, and hits the first target that touches it.
class Bullet_Static final : public ContactBullet {};

REGISTER_COMPONENT(Bullet_Static);
