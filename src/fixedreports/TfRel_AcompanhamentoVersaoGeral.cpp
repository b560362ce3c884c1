#include "fixedreports/TfRel_AcompanhamentoVersaoGeral.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "fixedreports/TDMrel_AcompanhamentoGeralVersoes.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_AcompanhamentoVersaoGeral> fRel_AcompanhamentoVersaoGeral;

TfRel_AcompanhamentoVersaoGeral::TfRel_AcompanhamentoVersaoGeral(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_AcompanhamentoVersaoGeral"_s);
    SetCaption(u"Relatório de Acompanhamento geral de versões"_s);
    SetKeyPreview(true);
    Montar();
    fRel_AcompanhamentoVersaoGeral = this;
}

TfRel_AcompanhamentoVersaoGeral::~TfRel_AcompanhamentoVersaoGeral() = default;

void TfRel_AcompanhamentoVersaoGeral::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Versão de Referência"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 2) },
                { u"Equipe"_s, Kit(BtnEd_Equipe, u"BtnEd_Equipe"_s),
                    Kit(Lbl_Equipe, u"Lbl_Equipe"_s).Ocupar(1, 2) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Versao, Lbl_Versao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Equipe, Lbl_Equipe, TRelDesenvolvimento::PesquisaEquipeDoUsuario,
        TRelDesenvolvimento::DescricaoEquipeDoUsuario());
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Equipe, BtnEd_Equipe, TRelDinamicoTipoLkp::RelDinTpLkp_Equipe);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_AcompanhamentoVersaoGeral::Btn_GerarClick()
{
    if (BtnEd_Versao->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione uma Versão!"_s);
    if (BtnEd_Equipe->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione uma Equipe!"_s);
    auto modulo = std::make_unique<TDMrel_AcompanhamentoGeralVersoes>();
    modulo->SetVersao(Chave(BtnEd_Versao));
    modulo->SetEquipe(Chave(BtnEd_Equipe));
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
