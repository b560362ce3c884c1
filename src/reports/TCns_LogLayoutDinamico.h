#pragma once
// The change history of the stored layouts (SYS_BACKUP_RELATORIO_ITEM, written by the database
// on every insert, update and delete of a layout), newest first: of one layout, of the layout
// of one report, or all of it; and the way back to one of its versions.

#include "data/TBasePesquisa.h"

class TCns_LogLayoutDinamico : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The change of each version as it is shown: "I", "U", "D".
    static QString TextoOperacao(const QString &pOperacao);

    // The criteria stay as set: the screen sets all three before each search.
    int FID = 0;
    int FIDRelatorio = 0;
    // "D" lists deletions only; anything else lists every change.
    QString FTipo;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { }
    void AfterOpenDtSet() override;

    // Writes the current version back under the layout's ID, in one statement committed at
    // once: a live layout takes the version's folder, name, size, type, deletion mark,
    // template and kind and keeps the rest; a deleted one comes back with these. MODIFICADO is
    // the server's time, the one clock every workstation shares.
    void ReverterVersaoAtual();
};
