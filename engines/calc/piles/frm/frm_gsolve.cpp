/*
 * Assembles the members' global stiffness into one dense system with three unknowns per node and
 * solves it by elimination without row exchange. The node components go in as loads and come out
 * as displacements, so the loads must be set anew before another solution. The system is written
 * to the check files before the elimination overwrites the matrix.
 */
#include <cstdio>

#include "frm.h"
#include "tqr_text.h"

namespace {

// The system of the last case, for checking the frame by hand.
void write_debug(const std::vector<frm_setten>& nod, const std::vector<double>& K,
                 const std::vector<double>& rhs, int n) {
    if (std::FILE* fp = eng_fopen("ggg.csv", "wt")) {
        double sv = 0, sh = 0, sr = 0;
        for (const frm_setten& p : nod) {
            sh += p.comp[0];
            sv += p.comp[1];
            sr += p.comp[2];
        }
        // The sums are printed vertical first, although comp holds the horizontal component first.
        std::fprintf(fp, "%f,%f,%f\n", sv, sh, sr);
        for (int i = 0; i < n; ++i) std::fprintf(fp, "%f\n", rhs[i]);
        std::fclose(fp);
    }
    if (std::FILE* fp = eng_fopen("hhh.csv", "wt")) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) std::fprintf(fp, "%f,", K[static_cast<std::size_t>(i) * n + j]);
            std::fprintf(fp, "\n");
        }
        std::fclose(fp);
    }
}

}  // namespace

void frm_gsolve(std::vector<frm_buzai>& mem, std::vector<frm_setten>& nod) {
    const int n = 3 * static_cast<int>(nod.size());
    std::vector<double> K, b;
    mal_array(K, static_cast<long long>(n) * n, "全体剛性マトリクスのエリアを確保できません");
    mal_array(b, n, "全体剛性マトリクスのエリアを確保できません");
    // Members that share a node add into the same diagonal block; a component with a negative dof
    // is left out.
    for (const frm_buzai& m : mem)
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                if (m.dof[i] >= 0 && m.dof[j] >= 0)
                    K[static_cast<std::size_t>(m.dof[i]) * n + m.dof[j]] += m.kg[i * 6 + j];
    for (std::size_t p = 0; p < nod.size(); ++p)
        for (int k = 0; k < 3; ++k) b[3 * p + k] = nod[p].comp[k];
    write_debug(nod, K, b, n);

    // Plain elimination: the ground springs and the beams keep every pivot
    // away from zero for a valid frame.
    auto at = [&](int r, int c) -> double& { return K[static_cast<std::size_t>(r) * n + c]; };
    for (int c = 0; c < n; ++c)
        for (int r = c + 1; r < n; ++r) {
            if (at(r, c) == 0.0) continue;
            // The multiplier is kept below the diagonal because the forward step on b needs it
            // later.
            at(r, c) /= at(c, c);
            for (int j = c + 1; j < n; ++j) at(r, j) -= at(r, c) * at(c, j);
        }
    for (int r = 1; r < n; ++r)
        for (int c = 0; c < r; ++c) b[r] -= at(r, c) * b[c];
    // Running from the last unknown upward means that each b[c] used here is already a
    // displacement.
    for (int r = n - 1; r >= 0; --r) {
        for (int c = r + 1; c < n; ++c) b[r] -= at(r, c) * b[c];
        b[r] /= at(r, r);
    }
    for (std::size_t p = 0; p < nod.size(); ++p)
        for (int k = 0; k < 3; ++k) nod[p].comp[k] = b[3 * p + k];
}
