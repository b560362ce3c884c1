#pragma once
// One stored layout as a record (SYS_RELATORIO_ITEM), through which the release and the
// customer-update screens change its release and update state, and the list of document
// layouts: every stored layout but those of dynamic reports (kind 17), which belong to their
// report definitions.

#include "core/TTipoComumEnums.h"
#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TAbsTransaction;
class TField;

CALDRIX_STORED_ENUM(
    TLytStatusAtualizacaoCliente, quint8, TLytSttsAtlz_Atualizado, TLytSttsAtlz_NecessitaAtualizacao)

// "Atualizado", "Necessita de Atualização", by ordinal.
const QStringList &TextosStatusAtualizacaoCliente();

// A MODELO column of a list shows its kind's text, left aligned (empty for null and for a kind
// this build does not know, which another program of the house may have stored), and takes a
// typed kind text back as its ordinal.
void MostrarModeloComoTexto(TField &pCampo);

// STATUS shows the release texts shared with the report definitions ("Em Teste", "Liberado")
// and takes a typed text back: an empty text stores null, a text that matches neither changes
// nothing. STATUS_ATU_CLIENTE shows its text. A new row starts "Em Teste".
class TCad_LayoutDinamico : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The layout rows this transaction writes keep the MODIFICADO they are given.
    static void ManterModificado(TAbsTransaction *pTransaction);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCns_LayoutDinamico : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // Each criterion applies when set and is cleared once the text is built.
    int FID = 0;
    int FCliente = 0;
    // Contained in the name, letter case aside.
    QString FDescricao;
    // The folder's name, exactly: a document layout's kind folder is named with its kind's text.
    QString FModelo;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
