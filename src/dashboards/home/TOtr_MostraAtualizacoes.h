#pragma once
// The changes of every version are published as a page of the house's web site. This builds
// the address of the running version's page and offers, once per version and workstation, to
// open it. The site's address is the installation setting "LINK_SITE_NORVIA"; the page's path
// is fixed.

#include "core/TPN_Versao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNResultadosModais.h"

#include <QString>

class TfOtr_MostraAtualizacoes : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_MostraAtualizacoes(QWidget *AOwner = nullptr);

    TPNLabel *Lbl_Pergunta;
    TPNButton *Btn_Sim;
    TPNButton *Btn_Nao;
    TPNButton *Btn_MaisTarde;
};

class TOtr_MostraAtualizacoes {
public:
    TOtr_MostraAtualizacoes() = delete;

    // "major.mm.rr": minor and release with two digits; the build is left out.
    static QString GetVersaoAtual(const TVersaoSistema &pVersao);
    static QString GetVersaoAtual();
    // The site's address followed by /category/alteracoes-de-versoes/versao-<version with "-"
    // for ".">/.
    static QString GetUrlUtimaVersao(const QString &pVersao);
    static QString GetUrlUtimaVersao();
    // Asks whether to read the changes of pVersao unless this workstation answered for it
    // already: "Sim" opens the page and "Não" only stores the answer (mrYes, mrNo);
    // "Lembrar Mais Tarde" or closing stores nothing, so the notice comes again (mrCancel).
    // mrNo when it was answered before.
    static TModalResult ShowAtualizacoes(const QString &pVersao);
    static TModalResult ShowAtualizacoes();
};
