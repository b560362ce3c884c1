#include "customers/TfOtr_DetalhesHistoricoReplicacao.h"

#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr TColor kCorLogClassica = 0xC0DCC0;
constexpr int kLargura = 620;

const QString kSenha = u"Senha"_s;
const QStringList kCaptions { u"Protocolo"_s, u"Código Replicador Central"_s, u"Servidor"_s, u"Código"_s,
    u"Token"_s, u"Usuário"_s, u"Empresa"_s, u"Data de Solicitação"_s, u"Status"_s, u"Data de Início"_s,
    u"Link"_s, u"Versão Firebird"_s, u"Data de Finalização"_s, u"Data de Implantação"_s, u"Implantado"_s,
    u"Nome Servidor Implantado"_s, u"Data de Previsão"_s, u"Data de Execução"_s, kSenha, u"Justificativa"_s,
    u"Grupo Empresa"_s, u"Tipo de Solicitação"_s, u"Tipo"_s, u"Data"_s, u"Motivo"_s, u"Alias"_s,
    u"Local Quarentena"_s, u"Local Original"_s };

QString Texto(const nlohmann::ordered_json &pObjeto, const char *pMembro)
{
    const auto membro = pObjeto.find(pMembro);
    if (membro == pObjeto.end() || membro->is_null())
        return QString();
    return QString::fromStdString(membro->is_string() ? membro->get<std::string>() : membro->dump());
}

} // namespace

TfOtr_DetalhesHistoricoReplicacao::TfOtr_DetalhesHistoricoReplicacao(
    QWidget *aOwner, const QString &pProtocolo)
    : TModal(aOwner)
{
    setObjectName(u"fOtr_DetalhesHistoricoReplicacao"_s);
    SetCaption(u"Detalhes do Histórico da Replicação [ESQ] para sair"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    CriarLinhas();
    FCns_ReplicacaoOperacao = TBasePesquisa::Create<TCns_ReplicacaoOperacao>(this);
    FCns_CadastroAtualizacao = TBasePesquisa::Create<TCns_CadastroAtualizacao>(this);
    FCns_AgendaBackup = TBasePesquisa::Create<TCns_AgendaBackup>(this);
    FCns_ReplicacaoLog = TBasePesquisa::Create<TCns_ReplicacaoLog>(this);
    for (TCns_ProtocoloTabela *consulta : std::initializer_list<TCns_ProtocoloTabela *> {
             FCns_ReplicacaoOperacao, FCns_CadastroAtualizacao, FCns_AgendaBackup, FCns_ReplicacaoLog }) {
        consulta->FProtocolo = pProtocolo;
        consulta->Abrir();
    }
    const bool painel = CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2;
    QPalette paleta = Memo_Log->palette();
    paleta.setColor(
        QPalette::Base, ColorToQColor(painel ? TColor(CoresSistema().CorFocoEdit) : kCorLogClassica));
    Memo_Log->setPalette(paleta);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    Btn_MostrarSenha->OnClick = [this](QObject *) { ExecutarProtegido(this, [this] { MostrarSenha(); }); };
    FormCreate();
}

void TfOtr_DetalhesHistoricoReplicacao::CriarLinhas()
{
    FFormulario = new QFormLayout;
    QFormLayout *formulario = FFormulario;
    int indice = 0;
    for (const QString &caption : kCaptions) {
        TLinha linha { caption };
        const QString nome = QString::number(++indice);
        linha.Rotulo = Criar<TPNLabel>(u"Lbl_Linha"_s + nome);
        linha.Rotulo->setText(caption);
        if (caption == kSenha) {
            auto *senha = new QWidget(this);
            auto *caixa = new QHBoxLayout(senha);
            caixa->setContentsMargins(0, 0, 0, 0);
            Ed_Senha = Criar<TPNEdit>(u"Ed_Senha"_s, senha);
            Ed_Senha->setReadOnly(true);
            Ed_Senha->setEchoMode(QLineEdit::Password);
            Btn_MostrarSenha = Criar<TPNButton>(u"Btn_MostrarSenha"_s, senha);
            Btn_MostrarSenha->setText(u"Mostrar"_s);
            caixa->addWidget(Ed_Senha, 1);
            caixa->addWidget(Btn_MostrarSenha);
            linha.Valor = senha;
        } else {
            auto *valor = Criar<TPNLabel>(u"DBLbl_Linha"_s + nome);
            valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
            linha.Valor = valor;
        }
        formulario->addRow(linha.Rotulo, linha.Valor);
        FLinhas << linha;
    }
    Memo_Log = Criar<TPNMemo>(u"Memo_Log"_s);
    Memo_Log->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(Memo_Log, 1);
}

void TfOtr_DetalhesHistoricoReplicacao::FormCreate()
{
    TPN_Interface::SetupInterface(this);
    MostrarVisao();
}

void TfOtr_DetalhesHistoricoReplicacao::FormKeyDown(
    QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

const TfOtr_DetalhesHistoricoReplicacao::TLinha *TfOtr_DetalhesHistoricoReplicacao::Linha(
    const QString &pCaption) const
{
    for (const TLinha &linha : FLinhas)
        if (linha.Caption == pCaption)
            return &linha;
    return nullptr;
}

void TfOtr_DetalhesHistoricoReplicacao::Preencher(const QString &pCaption, const QString &pTexto)
{
    const TLinha *linha = Linha(pCaption);
    FFormulario->setRowVisible(linha->Valor, true);
    if (pCaption == kSenha)
        Ed_Senha->setText(pTexto);
    else
        static_cast<TPNLabel *>(linha->Valor)->setText(pTexto);
}

QString TfOtr_DetalhesHistoricoReplicacao::Valor(const QString &pLinha) const
{
    const TLinha *linha = Linha(pLinha);
    if (!linha || !LinhaVisivel(pLinha))
        return QString();
    return pLinha == kSenha ? Ed_Senha->text() : static_cast<TPNLabel *>(linha->Valor)->text();
}

bool TfOtr_DetalhesHistoricoReplicacao::LinhaVisivel(const QString &pLinha) const
{
    const TLinha *linha = Linha(pLinha);
    return linha && !linha->Valor->isHidden();
}

void TfOtr_DetalhesHistoricoReplicacao::MostrarVisao()
{
    for (int linha = 0; linha < FFormulario->rowCount(); ++linha)
        FFormulario->setRowVisible(linha, false);
    const QPair<QString, QString> protocolo { u"Protocolo"_s, u"PROTOCOLO"_s };
    const QPair<QString, QString> codigo { u"Código"_s, u"ID"_s };
    const QPair<QString, QString> usuario { u"Usuário"_s, u"LKP_USUARIO"_s };
    const QPair<QString, QString> status { u"Status"_s, u"STATUS"_s };
    const QPair<QString, QString> solicitacao { u"Data de Solicitação"_s, u"DATA_HORA_SOLICITACAO"_s };
    if (!FCns_ReplicacaoOperacao->DtSet()->IsEmpty()) {
        FVisao = TVisao::Operacao;
        Mostrar(*FCns_ReplicacaoOperacao,
            { protocolo, { u"Código Replicador Central"_s, u"FK_REPLICADOR_CENTRAL"_s },
                { u"Servidor"_s, u"LKP_SERVIDOR"_s }, codigo, { u"Token"_s, u"TOKEN"_s }, usuario,
                { u"Empresa"_s, u"LKP_EMPRESA"_s }, solicitacao, status,
                { u"Data de Início"_s, u"DATA_HORA_INICIO"_s }, { u"Link"_s, u"LINK"_s },
                { u"Versão Firebird"_s, u"FIREBIRD"_s }, { u"Data de Finalização"_s, u"DATA_HORA_FIM"_s },
                { u"Data de Implantação"_s, u"DATA_HORA_IMPLANTADO"_s }, { u"Implantado"_s, u"IMPLANTADO"_s },
                { u"Nome Servidor Implantado"_s, u"IMPLANTADO_SERVIDOR_NOME"_s } },
            728, u"LOG_OPERACAO"_s);
    } else if (!FCns_CadastroAtualizacao->DtSet()->IsEmpty()) {
        FVisao = TVisao::Atualizacao;
        Mostrar(*FCns_CadastroAtualizacao,
            { protocolo, codigo, { u"Servidor"_s, u"LKP_IP"_s }, { u"Grupo Empresa"_s, u"LKP_GRUPO"_s },
                usuario, status, solicitacao, { u"Data de Início"_s, u"DATA_HORA_INICIO"_s },
                { u"Data de Finalização"_s, u"DATA_HORA_FIM"_s },
                { u"Tipo de Solicitação"_s, u"TIPO_SOLICITACAO"_s } },
            600, u"LOG_ATUALIZACAO"_s);
    } else if (!FCns_AgendaBackup->DtSet()->IsEmpty()) {
        FVisao = TVisao::Backup;
        Mostrar(*FCns_AgendaBackup,
            { protocolo, codigo, { u"Código Replicador Central"_s, u"FK_REPLICADOR_CENTRAL"_s },
                { u"Empresa"_s, u"LKP_EMPRESA"_s }, usuario, status, solicitacao,
                { u"Data de Previsão"_s, u"DATA_HORA_PREVISAO"_s },
                { u"Data de Execução"_s, u"DATA_HORA_EXECUCAO"_s }, { kSenha, u"SENHA"_s },
                { u"Link"_s, u"LINK"_s }, { u"Justificativa"_s, u"MOTIVO"_s } },
            430, QString());
    } else {
        FVisao = TVisao::Log;
        MostrarLog();
    }
}

void TfOtr_DetalhesHistoricoReplicacao::Mostrar(TCns_ProtocoloTabela &pConsulta,
    const QList<QPair<QString, QString>> &pLinhas, int pAltura, const QString &pCampoLog)
{
    TDataSet &linha = *pConsulta.DtSet();
    for (const auto &[caption, campo] : pLinhas)
        Preencher(caption, linha.IsEmpty() ? QString() : linha.FieldByName(campo).DisplayText());
    Memo_Log->setVisible(!pCampoLog.isEmpty());
    if (!pCampoLog.isEmpty()) {
        Memo_Log->setPlainText(linha.FieldByName(pCampoLog).AsString());
        // The end of the log is in view.
        Memo_Log->moveCursor(QTextCursor::End);
    }
    setFixedSize(kLargura, pAltura);
}

QStringList TfOtr_DetalhesHistoricoReplicacao::LerInfos(const QString &pInfos, bool &pPreenchido)
{
    pPreenchido = !pInfos.trimmed().isEmpty();
    if (!pPreenchido)
        return { QString(), QString(), QString() };
    nlohmann::ordered_json infos;
    try {
        infos = nlohmann::ordered_json::parse(pInfos.toStdString());
    } catch (const nlohmann::json::exception &E) {
        throw Exception(u"As informações do protocolo (INFOS) não estão em formato JSON válido.\r"_s
            + QString::fromUtf8(E.what()));
    }
    if (!infos.is_object())
        return { QString(), QString(), QString() };
    return { Texto(infos, "ALIAS"), Texto(infos, "QUARENTENA_PATH"), Texto(infos, "ORIGINAL_PATH") };
}

void TfOtr_DetalhesHistoricoReplicacao::MostrarLog()
{
    TDataSet &linha = *FCns_ReplicacaoLog->DtSet();
    const auto valor = [&linha](const char *pCampo) {
        return linha.IsEmpty() ? QString() : linha.FieldByName(QString::fromLatin1(pCampo)).DisplayText();
    };
    bool preenchido = false;
    const QStringList infos
        = LerInfos(linha.IsEmpty() ? QString() : linha.FieldByName(u"INFOS"_s).AsString(), preenchido);
    const std::pair<const char *, const char *> linhas[]
        = { { "Protocolo", "PROTOCOLO" }, { "Código", "ID" }, { "Empresa", "LKP_EMPRESA" },
              { "Tipo", "TIPO" }, { "Status", "STATUS" }, { "Data", "DATA_HORA" }, { "Motivo", "MOTIVO" } };
    for (const auto &[caption, campo] : linhas)
        Preencher(QString::fromUtf8(caption), valor(campo));
    if (preenchido) {
        Preencher(u"Alias"_s, infos.at(0));
        Preencher(u"Local Quarentena"_s, infos.at(1));
        Preencher(u"Local Original"_s, infos.at(2));
    }
    Memo_Log->setVisible(false);
    setFixedSize(kLargura, preenchido ? 360 : 261);
}

void TfOtr_DetalhesHistoricoReplicacao::MostrarSenha()
{
    const bool oculta = Ed_Senha->echoMode() == QLineEdit::Password;
    Ed_Senha->setEchoMode(oculta ? QLineEdit::Normal : QLineEdit::Password);
    Btn_MostrarSenha->setText(oculta ? u"Ocultar"_s : u"Mostrar"_s);
}
