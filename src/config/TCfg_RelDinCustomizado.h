#pragma once
// The customised copies of one dynamic report: rows of SYS_RELATORIO_ITEM with a negative id
// that name their original in RELATORIO_ORIGINAL. A company edits its copy, so the original is
// never changed; the copies are counted once, when the object is made.

#include <QObject>

class TAbsDataBase;

class TCfg_RelDinCustomizado : public QObject {
    Q_OBJECT

public:
    TCfg_RelDinCustomizado(QObject *AOwner, TAbsDataBase &pBanco, int pItemId);

    bool IsOriginal() const { return FItemID > 0; }
    bool Existe() const { return FCount > 0; }
    // The id of the only copy; 0 unless there is exactly one.
    int ToInteger() const;
    // Creates a copy of the report and gives its (negative) id. Failures of the insert are
    // validation errors; nothing is written then.
    int Novo();
    // The copy of pItemId the user picks, offered only when it has two or more; 0 when none
    // is picked. Defined with the designer (reports/TCfg_ParametroImpresso_Layout.cpp), as
    // is Editar.
    int Consulta(int pItemId);
    // Opens the designer on the report pItemId by its name, folder and kind; returns when the
    // designer closes.
    void Editar(int pItemId);

    static constexpr int kTamanhoDescricao = 60;
    // The description of a copy, cut to fit the column.
    static QString DescricaoCopia(int pCopiaId, int pOriginalId, const QString &pDescricao);

private:
    TAbsDataBase &FBanco;
    int FItemID;
    int FCount;
};
