#include "fixedreports/TfRel_AcompanhamentoVersaoDesenvolvedor.h"

#include "core/TExceptions.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorVersoes.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_AcompanhamentoVersaoDesenvolvedor> fRel_AcompanhamentoVersaoDesenvolvedor;

TfRel_AcompanhamentoVersaoDesenvolvedor::TfRel_AcompanhamentoVersaoDesenvolvedor(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_AcompanhamentoVersaoDesenvolvedor"_s);
    SetCaption(u"Relatório de Acompanhamento de versões por desenvolvedor"_s);
    SetKeyPreview(true);
    Montar();
    fRel_AcompanhamentoVersaoDesenvolvedor = this;
}

TfRel_AcompanhamentoVersaoDesenvolvedor::~TfRel_AcompanhamentoVersaoDesenvolvedor() = default;

void TfRel_AcompanhamentoVersaoDesenvolvedor::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Versão de Referência"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 2) },
                { u"Desenvolvedor"_s, Kit(Cmb_Desenvolvedor, u"Cmb_Desenvolvedor"_s).Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Versao, Lbl_Versao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    // Active users whose employee role is of the programmer's kind, by name.
    QStringList nomes = TPN_DataBase::GetRegsInSQL(
        u"SYS_USUARIO USU\n"
        "INNER JOIN CADASTRO_FUNCIONARIO FUNC ON (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)\n"
        "INNER JOIN CADASTRO_FUNCAO      CF   ON (FUNC.FK_FUNCAO   = CF.ID)"_s,
        u"USU.NOME"_s, u"(CF.TIPO = %1) and (USU.STATUS = 0)"_s.arg(TRelDesenvolvimento::kCargoProgramador),
        nullptr, true)
                            .split(u'\r', Qt::SkipEmptyParts);
    nomes.sort();
    Cmb_Desenvolvedor->clear();
    Cmb_Desenvolvedor->addItems(nomes);
    Cmb_Desenvolvedor->setCurrentIndex(nomes.isEmpty() ? -1 : 0);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_AcompanhamentoVersaoDesenvolvedor::Btn_GerarClick()
{
    if (Cmb_Desenvolvedor->currentText().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione um Desenvolvedor!"_s);
    if (BtnEd_Versao->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione uma Versão!"_s);
    auto modulo = std::make_unique<TDMrel_AcompanhamentoDesenvolvedorVersoes>();
    modulo->SetVersao(Chave(BtnEd_Versao));
    modulo->SetDesenvolvedor(Cmb_Desenvolvedor->currentText());
    modulo->Gerar();
    modulo.release();
}
