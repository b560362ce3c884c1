#include "fixedreports/TfRel_AcompanhamentoTarefaDesenvolvedor.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorTarefas.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <QDate>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_AcompanhamentoTarefaDesenvolvedor> fRel_AcompanhamentoTarefaDesenvolvedor;

TfRel_AcompanhamentoTarefaDesenvolvedor::TfRel_AcompanhamentoTarefaDesenvolvedor(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_AcompanhamentoTarefaDesenvolvedor"_s);
    SetCaption(u"Acompanhamento de tarefas por desenvolvedor"_s);
    SetKeyPreview(true);
    Montar();
    FormShow();
    fRel_AcompanhamentoTarefaDesenvolvedor = this;
}

TfRel_AcompanhamentoTarefaDesenvolvedor::~TfRel_AcompanhamentoTarefaDesenvolvedor() = default;

void TfRel_AcompanhamentoTarefaDesenvolvedor::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                        .Itens({ u"Por Desenvolvedores"_s, u"Por Equipe"_s })
                        .Ocupar(1, 3) },
                { u"Mês/Ano Referência"_s,
                    Kit(CmbBox_Meses, u"CmbBox_Meses"_s)
                        .Itens({ u"Janeiro "_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s, u"Junho"_s,
                            u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s, u"Novembro"_s,
                            u"Dezembro"_s })
                        .Ocupar(1, 2),
                    Kit(SpEd_Ano, u"SpEd_Ano"_s).Com([](TPNSpinEdit &pSpin) {
                        pSpin.setRange(1900, 2200);
                    }) },
                { u"Equipe"_s, Kit(BtnEd_Equipe, u"BtnEd_Equipe"_s),
                    Kit(Lbl_Equipe, u"Lbl_Equipe"_s).Ocupar(1, 2) },
                { u"Desenvolvedor"_s, Kit(BtnEd_Desenvolvedor, u"BtnEd_Desenvolvedor"_s),
                    Kit(Lbl_Desenvolvedor, u"Lbl_Desenvolvedor"_s).Ocupar(1, 2) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Equipe, Lbl_Equipe, TRelDesenvolvimento::PesquisaEquipeDoUsuario,
        TRelDesenvolvimento::DescricaoEquipeDoUsuario());
    RegistrarConsulta(BtnEd_Desenvolvedor, Lbl_Desenvolvedor,
        [] { return TPN_Consulta::UsuarioProgramador(QString()); },
        { u"SYS_USUARIO Usu left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"_s, u"Usu.ID"_s,
            u"Usu.NOME"_s, u"Cad.CHK_FUNCIONARIO = 'S' and Usu.STATUS = 0"_s });
    CmbBox_Tipo->OnExit = [this](QObject *) { CmbBox_TipoExit(); };
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

// The previous month, per developer.
void TfRel_AcompanhamentoTarefaDesenvolvedor::FormShow()
{
    const QDate anterior = Rtl::ToQDate(Rtl::Date()).addMonths(-1);
    CmbBox_Meses->setCurrentIndex(anterior.month() - 1);
    SpEd_Ano->setValue(anterior.year());
    CmbBox_Tipo->setCurrentIndex(Tp_Desenvolvedores);
}

void TfRel_AcompanhamentoTarefaDesenvolvedor::CmbBox_TipoExit()
{
    const bool equipe = CmbBox_Tipo->currentIndex() == Tp_Equipe;
    if (equipe) {
        BtnEd_Desenvolvedor->clear();
        Lbl_Desenvolvedor->clear();
    }
    BtnEd_Desenvolvedor->setEnabled(!equipe);
}

void TfRel_AcompanhamentoTarefaDesenvolvedor::Btn_GerarClick()
{
    const bool equipe = CmbBox_Tipo->currentIndex() == Tp_Equipe;
    const bool semEquipe = BtnEd_Equipe->text().trimmed().isEmpty();
    if (equipe && semEquipe)
        throw TExceptionValidacao(u"Selecione a Equipe!"_s);
    if (!equipe && semEquipe && BtnEd_Desenvolvedor->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione um Desenvolvedor ou a Equipe!"_s);
    auto modulo = std::make_unique<TDMrel_AcompanhamentoDesenvolvedorTarefas>();
    modulo->FAnoReferencia = SpEd_Ano->value();
    modulo->FMesReferencia = CmbBox_Meses->currentIndex() + 1;
    modulo->FEquipe = Chave(BtnEd_Equipe);
    if (equipe) {
        modulo->GerarEquipe();
    } else {
        modulo->FDesenvolvedor = Chave(BtnEd_Desenvolvedor);
        modulo->Gerar();
    }
    modulo.release();
}
