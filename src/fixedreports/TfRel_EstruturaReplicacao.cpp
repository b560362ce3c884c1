#include "fixedreports/TfRel_EstruturaReplicacao.h"

#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_EstruturaReplicacao.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_EstruturaReplicacao> fRel_EstruturaReplicacao;

TfRel_EstruturaReplicacao::TfRel_EstruturaReplicacao(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_EstruturaReplicacao"_s);
    SetCaption(u"Relatório de Estrutura de Replicacao"_s);
    SetKeyPreview(true);
    Montar();
    fRel_EstruturaReplicacao = this;
}

TfRel_EstruturaReplicacao::~TfRel_EstruturaReplicacao() = default;

void TfRel_EstruturaReplicacao::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Grupo de Empresas"_s, Kit(RzBtnEdtGrpEmp, u"RzBtnEdtGrpEmp"_s),
                    Kit(RzLblGrupoEmpresa, u"RzLblGrupoEmpresa"_s).Ocupar(1, 2) },
                { u"Cliente"_s, Kit(RzBtnEdtCli, u"RzBtnEdtCli"_s),
                    Kit(RzLblCliente, u"RzLblCliente"_s).Ocupar(1, 2) },
            },
            Linha { Estica(), Kit(RzBitBtnGer, u"RzBitBtnGer"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarGrupoEmpresa(RzBtnEdtGrpEmp, RzLblGrupoEmpresa);
    RegistrarCliente(RzBtnEdtCli, RzLblCliente);
    RegistrarGerar(RzBitBtnGer, [this] { RzBitBtnGerClick(); });
}

void TfRel_EstruturaReplicacao::showEvent(QShowEvent *pEvento)
{
    TfRel_::showEvent(pEvento);
    RzBtnEdtGrpEmp->setFocus();
}

void TfRel_EstruturaReplicacao::RzBitBtnGerClick()
{
    auto modulo = std::make_unique<TDMRel_EstruturaReplicacao>();
    modulo->FCliente = Chave(RzBtnEdtCli);
    modulo->FGrupo_Empresa = Chave(RzBtnEdtGrpEmp);
    modulo->Gerar();
    modulo.release();
}
