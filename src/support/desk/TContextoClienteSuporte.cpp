#include "support/desk/TContextoClienteSuporte.h"
#include "support/desk/TDetalheTarefaSuporte.h"

#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/desk/TCns_SuporteTarefa.h"
#include "support/desk/TOpcoesSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "support/tickets/TCns_ClienteSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;

TContextoClienteSuporte::TContextoClienteSuporte(QObject *pDono)
    : Intervalos(TBasePesquisa::Create<TCns_NovoSuporteAtendimento>(pDono))
    , Historico(TBasePesquisa::Create<TCns_NovoSuporte>(pDono))
    , Sistemas(TBasePesquisa::Create<TCns_ClienteSuporteSistema>(pDono))
    , Equipamentos(TBasePesquisa::Create<TCns_ClienteSuporteEquipamento>(pDono))
    , Tarefas(TBasePesquisa::Create<TCns_SuporteTarefa>(pDono))
{
}

TPN_Layout::TItem TContextoClienteSuporte::PaginaDeGrade(
    TPNTabSheet *&pPagina, TPNGrid *&pGrade, const QString &pNome)
{
    using namespace TPN_Layout;
    return Pagina(
        pPagina, u"TbSht_"_s + pNome, pNome, Coluna { Kit(pGrade, u"DBGrd_"_s + pNome).Com(TPNGrid::SomenteLeitura) });
}

void TContextoClienteSuporte::LigarGrade(
    TPNGrid *pGrade, TAbsDtSrc *pFonte, const QList<TPNGridColuna> &pColunas)
{
    QStringList campos;
    for (const TPNGridColuna &coluna : pColunas)
        campos << coluna.FieldName;
    TPNGridDataLink::Ligar(pGrade, pFonte, campos)->DefinirColunas(pColunas);
}

void TContextoClienteSuporte::LigarGrades(
    QWidget *pTela, TPNGrid *pHistorico, TPNGrid *pSistemas, TPNGrid *pTarefas, TPNGrid *pEquipamentos)
{
    LigarGrade(pHistorico, Historico->DataSource(),
        { { u"PROTOCOLO_CONSULTA"_s, u"Protocolo"_s }, { u"ASSUNTO"_s, u"Assunto"_s },
            { u"TAG_LIST"_s, u"TAG"_s }, { u"LKP_TECNICO"_s, u"Técnico"_s },
            { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s }, { u"DATA_FINAL"_s, u"Data/Hora Final"_s },
            { u"STATUS"_s, u"Status"_s } });
    LigarGrade(pSistemas, Sistemas->DataSource(), { { u"DESCRICAO"_s, u"Descrição"_s } });
    LigarGrade(pTarefas, Tarefas->DataSource(), { { u"ASSUNTO"_s, u"Disponívies"_s } });
    LigarGrade(pEquipamentos, Equipamentos->DataSource(),
        { { u"ID_PRODUTO"_s, u"ID Produto"_s }, { u"DESCRICAO"_s, u"Descrição"_s },
            { u"QUANTIDADE"_s, u"Quantidade"_s }, { u"DATA"_s, u"Data Venda"_s } });
    QObject::connect(pHistorico, &QAbstractItemView::doubleClicked, pTela, [pTela] {
        ExecutarProtegido(pTela, [] { TOpcoesSuporte::AbrirTela(u"TFCns_SuporteHistorico"_s); });
    });
    QObject::connect(pTarefas, &QAbstractItemView::doubleClicked, pTela, [this, pTela] {
        ExecutarProtegido(pTela, [this, pTela] {
            const TDataSet *linhas = Tarefas->DtSet();
            if (linhas && linhas->Active() && !linhas->IsEmpty())
                TDetalheTarefaSuporte::Abrir(pTela, linhas->FieldByName(u"ID"_s).AsInteger());
        });
    });
}

void TContextoClienteSuporte::CorTipoAtendimento(QWidget *pRotulo, const TField &pTipo)
{
    const bool preferencial
        = !pTipo.IsNull() && pTipo.AsInteger() == int(TAtendimentoTipo::AtendTp_Preferencial);
    QPalette paleta = pRotulo->palette();
    paleta.setColor(QPalette::WindowText, preferencial ? Qt::blue : Qt::black);
    pRotulo->setPalette(paleta);
}

void TContextoClienteSuporte::Fechar()
{
    Tarefas->Fechar(true);
    Intervalos->Fechar(true);
    Historico->Fechar(true);
    Sistemas->Fechar(true);
    Equipamentos->Fechar(true);
}

void TContextoClienteSuporte::AbrirCliente(int pCliente)
{
    Sistemas->ID = pCliente;
    Sistemas->Abrir();
    Equipamentos->ID = pCliente;
    Equipamentos->Abrir();
    Tarefas->FID = pCliente;
    Tarefas->FStatus = TCns_SuporteTarefa::kDisponivel;
    Tarefas->Abrir();
}

void TContextoClienteSuporte::AbrirIntervalos(int pSuporte, int pAtual)
{
    Intervalos->SuporteID = pSuporte;
    Intervalos->AtendimentoDif = pAtual;
    Intervalos->Abrir();
}

void TContextoClienteSuporte::AbrirHistorico(int pCliente, TSuporteTipo pTipo)
{
    Historico->Fechar(true);
    if (pCliente != 0)
        Historico->EmpresaID = pCliente;
    Historico->SuporteTipo = pTipo;
    Historico->Abrir();
}
