"""Regenerates every traveller's-aid and transport catalogue under dao/.

Run from the repository root:  python3 tools/content/aids/gerar_todos.py
Deterministic: no randomness, no network; the same input always gives the same files.
"""

import cats
import frases_uteis
import linhas_onibus
import moedas
import telefones_uteis

if __name__ == "__main__":
    for modulo in (telefones_uteis, frases_uteis, cats, moedas, linhas_onibus):
        print(*modulo.main())
