#include "model/kinematics.h"

#include "core/fpu.h"

#include <bit>
#include <cstdint>

namespace {

Extended Square(Extended value) {
    return value * value;
}

// The model-to-picture mapping: one truncation per coordinate, after the origin is added.
std::int32_t PixelX(Extended x, Extended scale, std::int32_t ox) {
    return TruncToInt32(x * scale + ox);
}
std::int32_t PixelY(Extended y, Extended scale, std::int32_t oy) {
    return TruncToInt32(oy - y * scale);
}

// A latched angle is taken again while it is zero or NaN: NaN counts as equal to zero.
bool Unlatched(Single angle) {
    return !(angle < 0 || angle > 0);
}

// A function of an angle that stays the same from step to step (Fi0, the guide's inclination,
// the latched reference angles), worked out again only when the angle changes: the same
// argument to the bit, as the functions take it (rounded to double), gives the same result.
template <class TResult, TResult (*Function)(Extended)> class TKept {
public:
    const TResult& operator()(Extended x) {
        const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(x));
        if (!known_ || bits != bits_) {
            value_ = Function(x);
            bits_ = bits;
            known_ = true;
        }
        return value_;
    }

private:
    bool known_ = false;
    std::uint64_t bits_ = 0;
    TResult value_{};
};
using TKeptSinCos = TKept<TSinCos, MathSinCos>;
using TKeptTan = TKept<Extended, MathTan>;

} // namespace

// The stored intermediates are Singles rounded with StoreSingle where they are made; everything
// between stores stays Extended. Expressions keep the order of the program's formulas, since the
// rounding of extended partial sums shows in the stored values. NaN results are never negated
// with a unary minus: the sign of a NaN decides whether a later square root reports.
TRichagScene SolveRichag(const TRichagParams& params, TRichagState& state, std::int32_t width,
                         std::int32_t height, IDomainErrorSink& reports) {
    const Extended a = params.a;
    const Extended b = params.b;
    const Extended d = params.d;
    const Extended lambda = params.Lambda;
    const Extended fi0 = params.Fi0;
    const Extended l1 = params.L1;
    const Extended l2 = params.L2;
    const Extended l3 = params.L3;
    const Extended scale = params.Scale;
    const Extended fi = state.Fi;

    TRichagScene scene;

    // Origin: the crank centre sits 200 pixels left of the picture's middle.
    const std::int32_t ox = width / 2 - 200;
    const std::int32_t oy = height / 2;
    scene.O = {ox, oy};

    // Crank pin at the initial angle.
    thread_local TKeptSinCos keptFi0;
    const TSinCos atFi0 = keptFi0(fi0);
    const Single p0x = StoreSingle(atFi0.Cos * l1);
    const Single p0y = StoreSingle(atFi0.Sin * l1);

    // Lever pivot.
    scene.A = {PixelX(a, scale, ox), PixelY(b, scale, oy)};

    // Crank pin: P0 turned about O through Fi - Fi0.
    {
        const TSinCos turn = MathSinCos(fi - fi0);
        const Extended c = turn.Cos;
        const Extended s = turn.Sin;
        scene.P = {PixelX(c * p0x - s * p0y, scale, ox), PixelY(s * p0x + c * p0y, scale, oy)};
    }

    // Distance from the pivot to the crank pin.
    const TSinCos atFi = MathSinCos(fi);
    const Extended pinDx = atFi.Cos * l1 - a;
    const Extended pinDy = atFi.Sin * l1 - b;
    const Single ap = StoreSingle(MathSqrt(Square(pinDx) + Square(pinDy), reports));

    // Lever direction, from the pivot toward the crank pin on either side of the pivot.
    {
        const Extended rise = MathAsin(CheckedDivide(pinDy, ap), reports);
        if (atFi.Cos * l1 > a)
            scene.theta = StoreSingle(rise);
        else
            scene.theta = StoreSingle(Pi - rise);
    }
    const Extended theta = scene.theta;

    // The lever's reference angle latches from the pin at Fi0, over this step's distance.
    if (Unlatched(state.Psi0))
        state.Psi0 = StoreSingle(Pi - MathAsin(CheckedDivide(atFi0.Sin * l1 - b, ap), reports));
    const Extended psi0 = state.Psi0;

    // Reference joint on the lever.
    thread_local TKeptSinCos keptPsi0;
    const TSinCos atPsi0 = keptPsi0(psi0);
    const Single b0x = StoreSingle(atPsi0.Cos * l2 + a);
    const Single b0y = StoreSingle(atPsi0.Sin * l2 + b);

    // Rod joint: B0 turned about A through theta - Psi0.
    {
        const TSinCos turn = MathSinCos(theta - psi0);
        const Extended c = turn.Cos;
        const Extended s = turn.Sin;
        scene.Bx = StoreSingle((c * (b0x - a) + a) - s * (b0y - b));
        scene.By = StoreSingle((s * (b0x - a) + b) + c * (b0y - b));
    }
    const Extended bx = scene.Bx;
    const Extended by = scene.By;
    scene.B = {PixelX(bx, scale, ox), PixelY(by, scale, oy)};

    // Drawn end of the lever, offset from the pivot's pixel.
    {
        const Extended h = static_cast<Extended>(params.L22) * scale;
        const TSinCos atTheta = MathSinCos(theta);
        scene.S = {TruncToInt32(atTheta.Cos * h + scene.A.x),
                   TruncToInt32(scene.A.y - atTheta.Sin * h)};
    }

    // Foot of the perpendicular from B on the guide. A level guide (Lambda stored as 0 or -0)
    // is the line y = d, and the foot lies straight below or above B; the general route would
    // divide by its zero tangent.
    thread_local TKeptTan keptTan;
    const Extended t = keptTan(lambda);
    Single fx;
    Single fy;
    if (t == 0) {
        fx = scene.Bx;
        fy = params.d;
    } else {
        const Single q = StoreSingle(CheckedDivide(bx, t) + by);
        fx = StoreSingle(t * (q - d) / (t * t + 1));
        fy = StoreSingle(q - (q - d) / (t * t + 1));
    }

    // Distance of B from the guide.
    const Single bf = StoreSingle(MathSqrt(Square(fx - bx) + Square(fy - by), reports));

    // Rod angles. The rod leans back from the guide's direction when B lies left of it and
    // forward when B lies right of it, so that the slider stays on the guide on both sides.
    scene.mu = StoreSingle(MathAsin(CheckedDivide(bf, l3), reports));
    const Extended mu = scene.mu;
    thread_local TKeptSinCos keptLambda;
    const TSinCos atLambda = keptLambda(lambda);
    if (atLambda.Cos * (by - d) - atLambda.Sin * bx < 0)
        scene.eps = StoreSingle(lambda + mu);
    else
        scene.eps = StoreSingle(lambda - mu);
    const Extended eps = scene.eps;

    // The rod's reference angle latches this step's rod direction.
    if (Unlatched(state.Eps0))
        state.Eps0 = scene.eps;
    const Extended eps0 = state.Eps0;

    // Reference slider.
    thread_local TKeptSinCos keptEps0;
    const TSinCos atEps0 = keptEps0(eps0);
    const Single c0x = StoreSingle(atEps0.Cos * l3 + b0x);
    const Single c0y = StoreSingle(atEps0.Sin * l3 + b0y);

    // Slider: C0 - B0 turned through eps - Eps0 and placed at B.
    {
        const TSinCos turn = MathSinCos(eps - eps0);
        const Extended c = turn.Cos;
        const Extended s = turn.Sin;
        const Extended cx = (c * (c0x - b0x) + bx) - s * (c0y - b0y);
        const Extended cy = (s * (c0x - b0x) + by) + c * (c0y - b0y);
        scene.C = {PixelX(cx, scale, ox), PixelY(cy, scale, oy)};
    }

    return scene;
}
