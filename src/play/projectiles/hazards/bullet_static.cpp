#include "play/projectiles/free/contact_bullet.h"

/// Stays where it is put, or goes where another component of its template moves it, and hits the
/// first target that touches it.
class Bullet_Static final : public ContactBullet {};

REGISTER_COMPONENT(Bullet_Static);
