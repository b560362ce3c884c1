#include "integrations/TfCad_NotificacaoMobile.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "integrations/TCad_NotificacaoMobile.h"
#include "integrations/TTrabalhoSegundoPlano.h"
#include "integrations/T_FirebaseMensagem.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_NotificacaoMobile> fCad_NotificacaoMobile;

TfCad_NotificacaoMobile::TfCad_NotificacaoMobile(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_NotificacaoMobile"_s);
    SetCaption(u"Notificações - Mobile"_s);
    FCns = TBaseConsulta::Create<TCns_NotificacaoMobile>(this);
    FCad = TBaseSistema::Create<TCad_NotificacaoMobile>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"TITULO"_s, u"Título"_s }, { u"TOPICO"_s, u"Tópico"_s },
            { u"DATA_HORA_ENVIO"_s, u"Enviada em"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Titulo,
        .FocoEdicao = DBEd_Titulo,
        .NomeExcluir = u"a Notificação"_s,
        .NomeCancelar = u"da Notificação"_s,
    });
    LigarCampos();
    fCad_NotificacaoMobile = this;
}

TfCad_NotificacaoMobile::~TfCad_NotificacaoMobile() = default;

TItem TfCad_NotificacaoMobile::Filtros()
{
    return Grade {
        { u"Código"_s, u"Título"_s, u"Situação"_s, Vazio() },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s),
            Kit(Ed_Titulo, u"Ed_Titulo"_s),
            Kit(CmbBox_Situacao, u"CmbBox_Situacao"_s).Itens({ u"Rascunhos"_s, u"Enviadas"_s, u"Todas"_s }),
            BotaoPesquisar(),
        },
    };
}

TItem TfCad_NotificacaoMobile::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Título"_s,
                Kit(DBEd_Titulo, u"DBEd_Titulo"_s).Com([](TPNEdit &pEdit) { pEdit.setMaxLength(100); }) },
            { u"Texto"_s, Kit(DBMemo_Texto, u"DBMemo_Texto"_s) },
            { u"Tópico"_s, Kit(DBCmbBox_Topico, u"DBCmbBox_Topico"_s).Itens(TFcmConfig::Topicos()) },
            { u"Enviada em"_s, Kit(DBLbl_DataHoraEnvio, u"DBLbl_DataHoraEnvio"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Resultado"_s, Kit(DBLbl_Resultado, u"DBLbl_Resultado"_s) },
        },
        Kit(Btn_Enviar, u"Btn_Enviar"_s).Texto(u"Enviar"_s).Alinhar(Qt::AlignLeft),
        Estica(),
    };
}

void TfCad_NotificacaoMobile::LigarCampos()
{
    const std::pair<const char *, QObject *> ligacoes[] = {
        { "ID", DBLbl_Codigo },
        { "TITULO", DBEd_Titulo },
        { "TEXTO", DBMemo_Texto },
        { "TOPICO", DBCmbBox_Topico },
        { "DATA_HORA_ENVIO", DBLbl_DataHoraEnvio },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "RESULTADO", DBLbl_Resultado },
    };
    for (const auto &[campo, controle] : ligacoes)
        TPN_Interface::SetField(FCad->DataSource(), { QString::fromLatin1(campo) }, controle);
    DBLbl_Resultado->setWordWrap(true);
    TPN_Botao::LigarClique(Btn_Enviar, this, [this] { Btn_EnviarClick(); });
}

void TfCad_NotificacaoMobile::CopiarFiltros()
{
    FCns->FID = Ed_Codigo->text().trimmed().toInt();
    FCns->FTitulo = Ed_Titulo->text().trimmed();
    FCns->FSituacao = CmbBox_Situacao->currentIndex();
}

void TfCad_NotificacaoMobile::FiltrarPorId(const Variant &pId)
{
    FCns->FID = pId.AsInteger();
}

void TfCad_NotificacaoMobile::ValidarGravacao()
{
    if (FCad->Campo(u"TITULO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Informe o título da notificação."_s);
    if (FCad->Campo(u"TEXTO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Informe o texto da notificação."_s);
    if (FCad->Campo(u"TOPICO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Informe o tópico da notificação."_s);
}

void TfCad_NotificacaoMobile::AoMudarModo(bool pEditando)
{
    Btn_Enviar->setEnabled(!pEditando && !FEnviando);
}

void TfCad_NotificacaoMobile::Btn_EnviarClick()
{
    if (EmEdicao() || FEnviando)
        return;
    const TDataSet *registro = FCad->DtSet();
    if (!registro->Active() || registro->IsEmpty())
        throw TExceptionValidacao(u"Abra a notificação a enviar."_s);
    const int id = FCad->Campo(u"ID"_s)->AsInteger();
    const QString topico = FCad->Campo(u"TOPICO"_s)->AsString();
    const QString titulo = FCad->Campo(u"TITULO"_s)->AsString();
    const QString texto = FCad->Campo(u"TEXTO"_s)->AsString();
    const TFcmConfig config = TFcmConfig::Carregar();
    if (!config.Configurado())
        throw TExceptionValidacao(u"Envio de notificações não configurado."_s);
    FEnviando = true;
    Btn_Enviar->setEnabled(false);
    auto resultado = std::make_shared<QString>();
    // The outcome is written even when the screen was closed meanwhile, so that a sent
    // notification is never taken for a draft and sent twice.
    const QPointer<TfCad_NotificacaoMobile> tela(this);
    TTrabalhoSegundoPlano::Executar(
        QCoreApplication::instance(),
        [config, topico, titulo, texto, resultado] {
            *resultado = T_FirebaseMensagem(config).Enviar(topico, titulo, texto);
        },
        [tela, id, resultado] {
            TCad_NotificacaoMobile::RegistrarEnvio(id, true, *resultado);
            if (tela)
                tela->AposEnvio(id);
        },
        [tela, id](const QString &pErro) {
            TCad_NotificacaoMobile::RegistrarEnvio(id, false, pErro);
            if (!tela)
                return;
            tela->AposEnvio(id);
            TPN_Interface::ExceptionShow(tela->Btn_Enviar, TExceptionValidacao(pErro));
        });
}

void TfCad_NotificacaoMobile::AposEnvio(int pId)
{
    FEnviando = false;
    Btn_Enviar->setEnabled(!EmEdicao());
    if (!EmEdicao())
        MostrarRegistro(Variant(pId));
}
