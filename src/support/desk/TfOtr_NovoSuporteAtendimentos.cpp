#include "support/desk/TfOtr_NovoSuporteAtendimentos.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/desk/TfOtr_ListaEsperaEditarInfo.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TfOtr_NovoSuporteAtendimentos::TfOtr_NovoSuporteAtendimentos(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fOtr_NovoSuporteAtendimentos"_s);
    SetCaption(u"Suportes em atendimentos [ESC - Para Sair/Cancelar]"_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    FConsulta = TBasePesquisa::Create<TCns_NovoSuporte>(this);
    Montar(this,
        Coluna {
            Kit(DBGrd_Atendimentos, u"DBGrd_Atendimentos"_s)
                .Com([](TPNGrid &pGrade) {
                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                })
                .Fator(1),
            Linha { Estica(), Kit(Btn_Continuar, u"Btn_Continuar"_s).Texto(u"Continuar"_s) },
        });
    resize(900, 400);
    const QList<TPNGridColuna> colunas = { { u"PROTOCOLO_CONSULTA"_s, u"Protocolo"_s },
        { u"FK_EMPRESA"_s, u"ID Emp"_s }, { u"LKP_EMPRESA"_s, u"Empresa"_s }, { u"ASSUNTO"_s, u"Assunto"_s },
        { u"LKP_TECNICO"_s, u"Técnico"_s }, { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s },
        { u"STATUS"_s, u"Status"_s } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    TPNGridDataLink::Ligar(DBGrd_Atendimentos, FConsulta->DataSource(), campos)->DefinirColunas(colunas);
    connect(DBGrd_Atendimentos, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { EditarLinha(); }); });
    TPN_Botao::LigarClique(Btn_Continuar, this, [this] { SetModalResult(mrOk); });
    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };
    TPN_Interface::SetupInterface(this);
}

TfOtr_NovoSuporteAtendimentos::~TfOtr_NovoSuporteAtendimentos() = default;

int TfOtr_NovoSuporteAtendimentos::Abertos(int pGrupo, TSuporteTipo pTipo)
{
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> abertos(leitura->GetNewAbsQuery());
    abertos->SQL().SetText(
        u"select count(*) QTDE from NEW_SUPORTE S join CADASTRO Cli on Cli.ID = S.FK_EMPRESA "
        "where S.TIPO_SUPORTE = :TIPO and S.STATUS in (0, 1, 2) "
        "and Cli.FK_CADASTRO_GRUPO = :GRUPO"_s);
    abertos->ParamByName(u"TIPO"_s).SetAsInteger(int(pTipo));
    abertos->ParamByName(u"GRUPO"_s).SetAsInteger(pGrupo);
    return EmTransacao(*leitura, [&] {
        abertos->Open();
        const int quantidade = abertos->FieldByName(u"QTDE"_s).AsInteger();
        abertos->Close();
        return quantidade;
    });
}

TModalResult TfOtr_NovoSuporteAtendimentos::Mostrar(
    QWidget *pOwner, int pEmpresa, int pGrupo, TSuporteTipo pTipo)
{
    const auto dialogo = std::make_unique<TfOtr_NovoSuporteAtendimentos>(pOwner);
    dialogo->EmpresaID = pEmpresa;
    dialogo->GrupoEmpID = pGrupo;
    dialogo->SuporteTipo = pTipo;
    return dialogo->ShowModal();
}

void TfOtr_NovoSuporteAtendimentos::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    Pesquisar();
}

void TfOtr_NovoSuporteAtendimentos::Pesquisar()
{
    FConsulta->Fechar(true);
    FConsulta->EmEspera = true;
    FConsulta->EmpresaID = EmpresaID;
    FConsulta->GrupoEmpID = GrupoEmpID;
    FConsulta->SuporteTipo = SuporteTipo;
    FConsulta->Abrir();
}

void TfOtr_NovoSuporteAtendimentos::EditarLinha()
{
    TDataSet *linhas = FConsulta->DtSet();
    if (!linhas || !linhas->Active() || linhas->IsEmpty())
        return;
    if (!TPN_ControleUsuario::Permissao(u"FuncPermiteEditarSuporte"_s, T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(u"Usuário sem permissão de editar informações!"_s);
    const int status = linhas->FieldByName(u"STATUS"_s).AsInteger();
    const bool editavel = status == int(TNovoSuporteStatus::NvSupSt_EmEspera)
        || status == int(TNovoSuporteStatus::NvSupSt_Aguardando);
    TfOtr_ListaEsperaEditarInfo::Editar(this, linhas->FieldByName(u"ID"_s).AsInteger(), editavel);
    Pesquisar();
}
